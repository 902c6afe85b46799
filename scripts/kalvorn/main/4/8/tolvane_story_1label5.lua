local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋に戻ると、机の上で、つけたままのパソ\nコンが白く光っていた。');","KWA();","NAM('$OWNER');","NAR('最後にもう一度だけ読み返して、それから編\n集長に送ろう。');","KWA();","NAM('$OWNER');","NAR('そう思って画面をのぞき込んだ私は、そこで\n手を止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……！？');","KWA();","EEN('label6');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
