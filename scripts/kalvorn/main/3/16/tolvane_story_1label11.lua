local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":["sound/qk_01_03_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('書け。借り物ではない、お前の言葉で。俺が\n最後まで、ここで見届けてやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('$OWNER');","NAR('大きな手が、私の頭にぽんと置かれた。');","KWA();","NAM('$OWNER');","NAR('不器用で、少し乱暴で、それなのに温かい手\nだった。');","KWA();","NAM('$OWNER');","NAR('その重みが離れていくまで、私は息をするの\nも忘れていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(突き放すようなことを言うくせに、最後に\nは必ず手を差し伸べてくれる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……書こう。今度こそ、私の言葉で)');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
