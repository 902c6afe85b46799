local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('仏壇のあるオルラヴィンさんの和室の襖を開\nけると、お香とお湯の匂いがした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。あの、これは……？');","KWA();","EEN('label9');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
