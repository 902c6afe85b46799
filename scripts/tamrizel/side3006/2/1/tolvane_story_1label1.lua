local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……急がずとも、よいのです。');","KWA();","NAM('$OWNER');","NAR('手首をつかむ指に、わずかに力がこもった気\nがした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……？');","KWA();","NAM('タムリゼル');","MES('夕餉の支度なら、今日はオルラヴィンたちが\n引き受けております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、そうなんですか？');","KWA();","NAM('タムリゼル');","MES('ですから、あなたはもうしばし、ここにいて\nください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日のタムリゼルさんは、いつもと何か違\nう)');","KWA();","EEN('label2');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
