local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そう言い終わらないうちに、若木がゆっくり\nと傾き始めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ？)');","KWA();","NAM('$OWNER');","NAR('幹の真ん中からすっぱりと断たれた木が、音\nを立てて芝生に倒れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(う、嘘……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと、なんてことするんですか！\u3000うち\nの庭の木ですよ！');","KWA();","EEN('NULL');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
