local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さて。そろそろ行くか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行くって、どこへ……？');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが指さしたのは、すぐそばに\n見える、私の部屋のベランダだった。');","KWA();","EEN('label11');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
