local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('これ、うちの会社が出している中学の歴史の\n教科書でね。');","KWA();","NAM('榊');","MES('仕事柄、新しい版が出るたびに目を通すこと\nにしてるんだ。');","KWA();","NAM('榊');","MES('去年の版には、あの城のことなんて、一行も\n載っていなかった。');","KWA();","EEN('label5');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
