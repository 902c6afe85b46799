local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('馬');","MES('ブルル……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……慰めてくれるの？\u3000ありがとう。');","KWA();","NAM('$OWNER');","NAR('鼻先を肩に押しつけてくる馬の首を撫でなが\nら、私は居間の明かりを見つめた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
