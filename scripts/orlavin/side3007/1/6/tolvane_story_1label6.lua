local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('剣の稽古より、ずっと楽しいからね。');","KWA();","NAM('オルラヴィン');","MES('君の生地も、見せてごらん。……うん、もう\n少しだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、固いですか？');","KWA();","EEN('label7');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
