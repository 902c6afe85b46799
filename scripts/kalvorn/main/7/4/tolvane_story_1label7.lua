local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_02ac_lg_r.png","chara/qk_02_f5a_lg_r.png","chara/qk_05ea_lg_l.png","chara/qk_05_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('死んだと思ってた。だから、城の裏山に墓ま\nで作っちまった。');","KWA();","NAM('榊');","MES('責められるべきは、私です。十年もの間、生\nきていると知らせることさえできなかった。');","KWA();","EEN('label8');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
