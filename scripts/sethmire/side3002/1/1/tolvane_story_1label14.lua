local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('つまみを回したとたん、けたたましい音が部\n屋じゅうに響いた。');","KWA();","NAM('セスマイア');","MES('うおっ、うるせえ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……止めて……ください……。');","KWA();","NAM('$OWNER');","NAR('布団から伸びた$FIRSTNAMEちゃんの手が、俺の\n手から目覚ましを奪って止めた。');","KWA();","EEN('label15');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
