local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ああ、これかい？\u3000角を曲がるときに、塀で\nこすっただけだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だけ、じゃありません。ほら、このハンカチ\nを使ってください。');","KWA();","EEN('label6');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
