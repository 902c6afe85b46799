local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ここにおったか、オルラヴィン。');","KWA();","NAM('カルヴォルン');","MES('オスプレスの当主が、一人ぼんやり夕日を眺\nめておるとはな。');","KWA();","EEN('label21');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
