local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('コルダヴィルさんは鼻歌まじりに、自分の家\nへ戻っていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(とんでもない誤解をされた気がする。明日\nには町内中に広まってそう……)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
