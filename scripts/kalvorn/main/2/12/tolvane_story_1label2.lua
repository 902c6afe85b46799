local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('あらあら？\u3000二人して、何をこそこそ話して\nるの？');","KWA();","NAM('コルダヴィル');","MES('親戚にしては、ずいぶん距離が近いのねえ。');","KWA();","NAM('コルダヴィル');","MES('ねえ$FIRSTNAMEちゃん、その人、本当にただの\n親戚なの？');","KWA();","EEN('label3');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
