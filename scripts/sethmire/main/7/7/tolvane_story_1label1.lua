local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('両手で泥をかき分けると、黒ずんだ木の箱が\n姿を現した。');","KWA();","NAM('$OWNER');","NAR('箱は、油を染み込ませた布で、何重にもくる\nまれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、あった……)');","KWA();","NAM('$OWNER');","NAR('ふたを開けると、中には折りたたまれた和紙\nが一枚だけ入っていた。');","KWA();","NAM('$OWNER');","NAR('紙は茶色く変わっていたけれど、墨の字は今\nもはっきりと読めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの字だ。少し右に傾いた、\nあの字)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年も、ここで待っていてくれたんだ)');","KWA();","NAM('$OWNER');","NAR('私は土の上に座り込んで、最初の一行に目を\n落とした。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
