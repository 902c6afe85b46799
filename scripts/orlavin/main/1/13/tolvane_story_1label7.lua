local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま……って、え？');","KWA();","NAM('$OWNER');","NAR('居間に一歩足を踏み入れた瞬間、私はその場\nに凍りついた。');","KWA();","NAM('$OWNER');","NAR('座布団は部屋中に散らばり、床には新聞や湯\nのみ、お菓子の袋が転がっている。');","KWA();","EEN('label8');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
