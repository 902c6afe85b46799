local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('悪い悪い。どうしても、君と二人で開けてみ\nたかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それなら、仕方ないですね。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、そっと私を冷蔵庫の前に\n下ろした。');","KWA();","EEN('label9');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
