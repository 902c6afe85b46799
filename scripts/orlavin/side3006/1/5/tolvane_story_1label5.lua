local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('外へ出たとたん、冷たい北風が頬を打ち、私\nは思わず首をすくめた。');","KWA();","NAM('オルラヴィン');","MES('今日はずいぶん冷えるね。春は、まだ遠いみ\nたいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですね。息が白いです。');","KWA();","EEN('label6');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
