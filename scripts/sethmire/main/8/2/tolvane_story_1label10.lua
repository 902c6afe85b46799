local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あれは昔から、迷ったときほど遠くまで走る\n男です。');","KWA();","NAM('榊');","MES('ですが、最後には必ず帰ってまいります。帰\nる先がどちらなのかは、わかりませんが。');","KWA();","EEN('label11');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
