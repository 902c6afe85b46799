local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_sup.png","chara/qk_02_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ。一瞬、庭がぐにゃりと曲がって見えた\nぜ。嵐の晩と同じだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの嵐の夜と、同じ……)');","KWA();","NAM('$OWNER');","NAR('めまいは、もうすっかり消えていた。庭の木\nも空も、何ひとつ変わらない。');","KWA();","NAM('セスマイア');","MES('顔色が悪いぞ。今日はもう、中で休め。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……やっぱり、聞いてもらえますか。今日、\nあったこと。');","KWA();","EEN('label5');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
