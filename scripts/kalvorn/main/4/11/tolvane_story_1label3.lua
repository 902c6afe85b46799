local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、今日はお前の戦の日であろう。');","KWA();","NAM('カルヴォルン');","MES('ならば、主として申しつける。');","KWA();","NAM('カルヴォルン');","MES('俺も、共に行く。');","KWA();","NAM('カルヴォルン');","MES('その編集長とやらの顔を、一度この目で見て\nおきたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、だめです！\u3000会社に来るなんて、絶対に\nだめです！');","KWA();","NAM('カルヴォルン');","MES('なぜだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なぜって……カルヴォルンさんが来たら、大\n騒ぎになります。');","KWA();","NAM('$OWNER');","NAR('刀を差したカルヴォルンさんが編集部に現れ\nるところを想像して、背筋が冷たくなった。');","KWA();","EEN('label4');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
