local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('この近くに、大きな図書館がございます。こ\nの土地の古い記録もそろっております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('駅の向こうの、あの図書館ですね。');","KWA();","NAM('榊');","MES('ええ。私が調べきれなかった書物も、まだ山\nほどあるはずです。');","KWA();","EEN('label3');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
