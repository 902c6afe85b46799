local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('留守を預かる身で、そろいもそろって下世話\nな詮索とはな。');","KWA();","NAM('カルヴォルン');","MES('昨日のことは、俺と$FIRSTNAMEの間の話だ。貴\n様らが口を挟むことではない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それ、何かあったって言ってるようなもの\nじゃ……)');","KWA();","EEN('label3');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
