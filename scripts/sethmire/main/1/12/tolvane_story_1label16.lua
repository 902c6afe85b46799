local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うわっ、あったかい風が出てきた！\u3000手の中\nに、小さな火鉢があるみたいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('熱くなるので、気をつけてくださいね。');","KWA();","EEN('label17');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
