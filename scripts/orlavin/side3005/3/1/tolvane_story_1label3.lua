local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","NAM('$OWNER');","NAR('小さな寝息だけが返ってくる。布団の中の\n$FIRSTNAMEは、幸せそうだった。');","KWA();","EEN('label4');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
