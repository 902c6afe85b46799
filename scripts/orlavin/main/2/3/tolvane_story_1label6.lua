local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、ますます目立っちゃう……)');","KWA();","NAM('$OWNER');","NAR('私はオルラヴィンさんの袖を引いて、店の奥\nの棚の陰へ連れていった。');","KWA();","EEN('label7');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
