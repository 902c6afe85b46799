local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('唇が離れても、胸の高鳴りは少しも収まらな\nかった。');","KWA();","NAM('$OWNER');","NAR('馬は心得たように、ゆっくりと月明かりの道\nを歩き出す。');","KWA();","NAM('$OWNER');","NAR('蹄の音だけが、嵐の去った夜に響いていた。');","KWA();","EEN('label2');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
