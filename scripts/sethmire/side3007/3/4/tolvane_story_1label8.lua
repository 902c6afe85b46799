local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('酔ってるからじゃねえぞ。ずっと前から、そ\nう思ってた。');","KWA();","NAM('セスマイア');","MES('どの春の桜よりも、君の隣で見る桜がきれい\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸がいっぱいで、うまく言葉が出てこない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、私の答えは、もうとっくに決まって\nる)');","KWA();","EEN('label9');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
