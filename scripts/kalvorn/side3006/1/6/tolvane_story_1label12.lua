local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。');","KWA();","NAM('$OWNER');","NAR('その一言で、周りの空気がぴたりと張りつめ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん……怒ってる)');","KWA();","EEN('NULL');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
