local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('午後、私は取材を口実に編集部を出て、企画\nの種を探して街を歩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長は、私を編集部から追い出したいん\nだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大事にしてきた記事まで、全部取り上げら\nれて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、負けない。ここで諦めたら、本当に\n終わりだ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
