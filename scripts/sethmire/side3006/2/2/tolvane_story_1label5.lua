local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('悪い悪い。でも、ちゃんとお返しを買ってき\nたんだぜ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは得意げに、紙袋を高く掲げ\nてみせた。');","KWA();","EEN('label6');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
