local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_03aa_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('急ごう。雷が城跡に落ちる刻まで、もうあま\nり時間がない。');","KWA();","NAM('オルラヴィン');","MES('この雨の中を走っていったのでは、きっと、\n間に合わない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、どうすれば……。');","KWA();","NAM('オルラヴィン');","MES('大丈夫。頼りになる味方がいるんだ。');","KWA();","NAM('オルラヴィン');","MES('……おいで！');","KWA();","EEN('label4');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
