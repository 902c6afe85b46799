local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('謝るのは俺のほうだよ。君に雑用ばかり回っ\nているのは、たぶん俺のせいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんの、せい……？');","KWA();","EEN('label3');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
