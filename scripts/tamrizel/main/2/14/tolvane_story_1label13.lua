local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('家のトラブルって、本当はまだ片づいてない\nんでしょ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('信じてもらえないかもしれませんけど……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嵐の夜に消えた四人の家臣が、今うちにいる\nんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その中の一人が、ものすごく厳しい人なんで\nすが……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、私のことはいつも気にかけてくれて。\n根は優しいんです。');","KWA();","EEN('label14');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
