local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('You look lost today.');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、えっと……アイム、ファイン……。');","KWA();","NAM('$OWNER');","NAR('引きつった笑顔で、どうにか答えた。');","KWA();","EEN('label3');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
