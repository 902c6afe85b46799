local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_sup.png","chara/qk_04_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(こうなったら、暴れてでも降ろしてもらう\nしかない！)');","KWA();","NAM('$OWNER');","NAR('私は手足をじたばたさせた。すると、体を支\nえていた腕がふっと緩んで――');","KWA();","EEN('label3');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
