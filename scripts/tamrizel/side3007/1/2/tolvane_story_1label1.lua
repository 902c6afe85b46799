local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ジリリリリ、とけたたましい音が、桜並木を\nまるごとかき消した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(うう……目覚まし……。あと五分だけ……)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
