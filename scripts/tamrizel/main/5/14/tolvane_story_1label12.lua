local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(好き合ってる二人が……)');","KWA();","NAM('$OWNER');","NAR('そう考えたとたん、傘の下の二人の距離が、\n急に気になり始めた。');","KWA();","EEN('NULL');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
