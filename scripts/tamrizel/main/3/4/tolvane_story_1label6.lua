local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな。あの二人なら、夜が明ける前には\n戻る。');","KWA();","NAM('カルヴォルン');","MES('捨て置け。探し回って行き違えるほうが、よ\nほど厄介だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、お二人は、カルヴォルンさんが戻った\nことを知らないんです。');","KWA();","NAM('カルヴォルン');","MES('おい、待て。どこへ行く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すぐに戻ります！\u3000刀、お願いします！');","KWA();","EEN('label7');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
