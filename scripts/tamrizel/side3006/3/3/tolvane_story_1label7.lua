local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f3_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……戻りましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの続き、聞きたかったのに)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは少し迷うように目を伏せて\nから、私に向き直った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また、何か……？)');","KWA();","NAM('タムリゼル');","MES('実は、もうひとつ、あなたにお渡ししたいも\nのがあります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、でも、お返しなら、もうお願い券をもら\nいましたよ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ以上もらったら、胸がいっぱいになっ\nちゃう)');","KWA();","EEN('label8');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
