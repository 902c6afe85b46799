local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今度は私の番です。セスマイアさん、私の背\n中に乗ってください。');","KWA();","NAM('セスマイア');","MES('へ？\u3000いや、それは無理だろ。');","KWA();","EEN('label17');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
