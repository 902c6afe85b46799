local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('原稿は、受け取ってもらえたんです。でも、\n編集長は何も言ってくれなくて。');","KWA();","NAM('$OWNER');","NAR('話しているうちに、声がどんどん小さくなっ\nていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('代わりに、資料整理を山ほど頼まれました。');","KWA();","NAM('タムリゼル');","MES('それで、ご自分を責めておられるのですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……どうして、わかるんです\nか？');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
