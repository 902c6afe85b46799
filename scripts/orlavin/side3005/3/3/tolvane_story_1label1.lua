local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('テーブルの上には、今朝仕上げたチョコの箱\nが置いてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やっと、完成しました。');","KWA();","EEN('label2');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
