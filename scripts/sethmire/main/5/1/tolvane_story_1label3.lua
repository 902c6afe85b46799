local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('どれくらいのあいだ、私たちはそうして抱き\n合っていたのだろう。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの腕がゆっくりとほどけて、\n夕暮れの風が二人のあいだを通り抜けた。');","KWA();","NAM('$OWNER');","NAR('誰もいないぶらんこの鎖が、風に揺れて、き\nい、とかすかに鳴っている。');","KWA();","NAM('$OWNER');","NAR('一瞬歪んで見えた空は、もういつもの茜色に\n戻っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの空……。今のは、なんだったんだ\nろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに私、セスマイアさんに抱きしめられ\nて……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(思い出しただけで、顔から火が出そう)');","KWA();","NAM('$OWNER');","NAR('私は熱くなった頬を隠して、うつむいた。');","KWA();","EEN('label4');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
