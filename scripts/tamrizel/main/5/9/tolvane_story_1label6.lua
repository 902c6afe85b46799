local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……よかろう。');","KWA();","NAM('カルヴォルン');","MES('負け戦の後にこそ、将の器が問われる。');","KWA();","NAM('カルヴォルン');","MES('励め。ただし、我が社の席は、まだ空けてお\nくぞ。');","KWA();","EEN('label7');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
