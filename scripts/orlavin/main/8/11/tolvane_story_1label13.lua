local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('オルラヴィン殿。剣の稽古のお礼を、まだ言\nえていませんでしたね。');","KWA();","NAM('榊');","MES('どうか、お二人とも、お幸せに。');","KWA();","EEN('label14');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
