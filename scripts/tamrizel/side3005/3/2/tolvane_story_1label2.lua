local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は大きく息を吸い、後ろ手の箱を、しっか\nりと握り直した。');","KWA();","NAM('$OWNER');","NAR('書斎は静かで、古い紙と墨の匂いがした。');","KWA();","EEN('label3');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
