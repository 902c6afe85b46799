local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('蓮司も、カルヴォルンも、皆が少しずつ手を\n貸してくれました。');","KWA();","NAM('タムリゼル');","MES('ですが、最後の一歩は、あなたのものです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('最後の、一歩……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('社長がお話ししてくださっても、編集長が聞\nき入れるかどうか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('約束はできない、とおっしゃってましたし。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もし、だめだったら……。');","KWA();","EEN('label8');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
