local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('言い忘れてた。明日の朝は六時に走るぞ。寝\n坊すんなよ、$FIRSTNAMEちゃん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……あっ、朝ごはんの当番！\u3000明日の\n朝は、私が作るんです！');","KWA();","NAM('セスマイア');","MES('わかった。なら、走るのは明後日にするか。');","KWA();","EEN('label22');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
