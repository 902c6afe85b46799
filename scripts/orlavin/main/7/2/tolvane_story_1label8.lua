local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長に、やっとわかってもらえた)');","KWA();","NAM('$OWNER');","NAR('お昼休み、私はお弁当の包みを抱えてビルの\n外へ出た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家に帰ったら、一番にオルラヴィンさんに\n話そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きっと、自分のことみたいに喜んでくれる\nはず。あの人が、まだ同じ家にいてくれるう\nちに、ちゃんと)');","KWA();","EEN('label9');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
