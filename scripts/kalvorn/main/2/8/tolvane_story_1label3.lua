local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_tel_05ba_f1.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('榊');","MES('それじゃ、また連絡するよ。仕事、頑張って\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ありがとうございます。');","KWA();","EEN('label4');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
