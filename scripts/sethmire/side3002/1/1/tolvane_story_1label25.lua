local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('枕を戸口に置いて、廊下へ出ようとしたとき\nだ。');","KWA();","NAM('$OWNER');","NAR('背中越しに、$FIRSTNAMEちゃんの声が飛んでき\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！\u3000おにぎり、梅干しでお願\nいします！');","KWA();","EEN('label26');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
