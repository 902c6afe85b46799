local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s001_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戦は早駆けが肝要だ。');","KWA();","NAM('カルヴォルン');","MES('店が開くなり、この世の装束をそろえる。我\nらの格好は目立ちすぎる。');","KWA();","EEN('label8');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
