local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('脱衣所に出て戸を閉めると、ようやく大きく\n息がつけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(心臓がまだどきどきしてる。揺らぎのせい\nなのか、それとも……)');","KWA();","NAM('$OWNER');","NAR('鏡に映る自分の顔は、のぼせたように真っ赤\nだった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
