local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(もうすぐお昼なのに、周りの会話はずっと\n英語のまま)');","KWA();","NAM('$OWNER');","NAR('電話も、会議も、回ってくる書類も、すべて\n英語。');","KWA();","NAM('$OWNER');","NAR('まるで、知らない国の会社に迷い込んだみた\nいだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、おかしくなったのは私のほう\nなの……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長は私を知らないし、知らない人が編\n集長になってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いったい、何が起きてるの)');","KWA();","EEN('label8');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
